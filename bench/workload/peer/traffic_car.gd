# Before every physics step: turn at the lane's ends, keep the lane speed.
extends RigidBody

var lane_start = 0.0
var lane_end = 100.0
var speed = 8.0
var direction = 1.0


func _physics_process(_delta):
	var x = translation.x
	if direction > 0 and x >= lane_end:
		direction = -1.0
	elif direction < 0 and x <= lane_start:
		direction = 1.0
	linear_velocity = Vector3(direction * speed, linear_velocity.y, 0)
