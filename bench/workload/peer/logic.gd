# One of the 60 per-frame logic behaviours.
extends Node

var race_started = true
var paused = false
var fill = 0.0
var frames = 0
var wraps = 0
var text = ""


func _process(_delta):
	if race_started and not paused:
		fill += 0.05
		if fill >= 0.999:
			fill = 0.0
			wraps += 1
		frames += 1
		text = "N: " + str(frames)
