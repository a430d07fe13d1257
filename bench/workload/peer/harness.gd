# Follows the vehicle every physics step (distance, laps, speed, the circle it drives),
# times the run and prints the report line once step 18 000 is done.
extends Node

const STEPS = 18000
const WARMUP = 500

var vehicle = null
var triggers = []
var logic = []
var cars = 20
var first_frame_ms = 0.0

var steps = 0
var has_last = false
var last_x = 0.0
var last_z = 0.0
var last_angle = 0.0
var distance = 0.0
var angle = 0.0
var speed_sum = 0.0
var speed_samples = 0
var n = 0.0
var sx = 0.0
var sz = 0.0
var sxx = 0.0
var szz = 0.0
var sxz = 0.0
var sxxx = 0.0
var szzz = 0.0
var sxzz = 0.0
var sxxz = 0.0
var t0 = 0


func _physics_process(_delta):
	if steps == 0:
		t0 = OS.get_ticks_usec()
	measure()
	if steps == STEPS:
		var run_s = (OS.get_ticks_usec() - t0) * 1e-6
		set_physics_process(false)
		report(run_s)
		get_tree().quit()
		return
	steps += 1


func measure():
	var p = vehicle.global_transform.origin
	var x = p.x
	var z = p.z
	var a = atan2(z, x)
	if has_last:
		var dx = x - last_x
		var dz = z - last_z
		var d = sqrt(dx * dx + dz * dz)
		distance += d
		var turn = a - last_angle
		if turn > PI:
			turn -= 2 * PI
		if turn < -PI:
			turn += 2 * PI
		angle += turn
		if steps > WARMUP:
			speed_sum += d / 0.02
			speed_samples += 1
			n += 1
			sx += x
			sz += z
			sxx += x * x
			szz += z * z
			sxz += x * z
			sxxx += x * x * x
			szzz += z * z * z
			sxzz += x * z * z
			sxxz += x * x * z
	last_x = x
	last_z = z
	last_angle = a
	has_last = true


# The least-squares circle through the positions after the warm-up: [cx, cz, r].
func circle():
	var m = [[sxx, sxz, sx, -(sxxx + sxzz)], [sxz, szz, sz, -(sxxz + szzz)], [sx, sz, n, -(sxx + szz)]]
	for c in range(3):
		var pivot = c
		for r in range(c + 1, 3):
			if abs(m[r][c]) > abs(m[pivot][c]):
				pivot = r
		if abs(m[pivot][c]) < 1e-12:
			return [0.0, 0.0, 0.0]
		var row = m[c]
		m[c] = m[pivot]
		m[pivot] = row
		for r in range(3):
			if r == c:
				continue
			var f = m[r][c] / m[c][c]
			for k in range(c, 4):
				m[r][k] -= f * m[c][k]
	var cx = -m[0][3] / m[0][0] / 2
	var cz = -m[1][3] / m[1][1] / 2
	var f = m[2][3] / m[2][2]
	return [cx, cz, sqrt(cx * cx + cz * cz - f)]


func report(run_s):
	var frames = 0
	var calls = 0
	var wraps = 0
	for l in logic:
		frames = max(frames, l.frames)
		calls += l.frames
		wraps += l.wraps
	var enters = 0
	var exits = 0
	var circle_enters = 0
	var lane_enters = 0
	var inside = 0
	var per_trigger = []
	for k in range(triggers.size()):
		var t = triggers[k]
		enters += t.enters
		exits += t.exits
		if k < 10:
			circle_enters += t.enters
		else:
			lane_enters += t.enters
		inside += t.get_overlapping_bodies().size()
		per_trigger.append(str(t.enters))
	var laps = abs(angle) / (2 * PI)
	var mean_speed = speed_sum / speed_samples if speed_samples > 0 else 0.0
	var fit = circle()
	print("circle centre (%.2f, %.2f), enters per trigger: %s" % [fit[0], fit[1], PoolStringArray(per_trigger).join(" ")])
	print("bodies inside a trigger at the end %d" % inside)
	var bad = []
	within(bad, "physics steps", steps, 18000, 0)
	within(bad, "logic frames", frames, 21600, 2)
	within(bad, "logic script calls", calls, 60.0 * frames, 0)
	within(bad, "logic script wraps", wraps, 60.0 * floor(frames / 20.0), 0)
	within(bad, "trigger enters", enters, 872, 8)
	within(bad, "trigger enters on the circle", circle_enters, 158, 3)
	within(bad, "trigger enters on the lanes", lane_enters, 714, 5)
	within(bad, "trigger exits", exits, enters - inside, 0)
	within(bad, "vehicle distance", distance, 5929.5, 5929.5 * 0.02)
	within(bad, "vehicle laps", laps, 15.735, 15.735 * 0.02)
	within(bad, "vehicle mean speed", mean_speed, 16.472, 0.2)
	within(bad, "circle centre offset", Vector2(fit[0], fit[1]).length(), 0, 1)
	within(bad, "circle radius", fit[2], 60, 1)
	for b in bad:
		print(b)
	var line = "workload v1 cars=%d steps=%d frames=%d calls=%d enters=%d exits=%d distance_m=%.1f laps=%.3f" % [
		cars, steps, frames, calls, enters, exits, distance, laps]
	line += " mean_speed=%.3f radius_m=%.2f run_s=%.3f per_step_us=%.1f first_frame_ms=%.1f check=%s" % [
		mean_speed, fit[2], run_s, run_s * 1e6 / steps, first_frame_ms, "ok" if bad.empty() else "FAILED"]
	print(line)
	OS.exit_code = 0 if bad.empty() else 1


func within(bad, name, got, want, tol):
	if abs(got - want) > tol:
		bad.append("%s %s, reference %s ± %s" % [name, str(got), str(want), str(tol)])
