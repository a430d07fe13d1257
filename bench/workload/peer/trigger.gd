# Counts the bodies that start and stop overlapping the volume.
extends Area

var enters = 0
var exits = 0


func _ready():
	connect("body_entered", self, "_on_enter")
	connect("body_exited", self, "_on_exit")


func _on_enter(_body):
	enters += 1


func _on_exit(_body):
	exits += 1
