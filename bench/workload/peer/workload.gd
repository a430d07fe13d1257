# Builds the workload's scene: ground, buildings, triggers, traffic, the vehicle, the
# logic behaviours and the harness. "--cars N" after "--" on the command line sets N.
extends Spatial

const STATIC = 1
const DYNAMIC = 2
const TRIGGER = 4

var harness = null
var started = false


func _ready():
	var cars = 20
	var args = OS.get_cmdline_args()
	for i in range(args.size() - 1):
		if args[i] == "--cars":
			cars = int(args[i + 1])
	build_ground()
	build_buildings()
	var triggers = build_triggers()
	build_traffic(cars)
	var vehicle = build_vehicle()
	var logic = []
	for i in range(60):
		var l = Node.new()
		l.set_script(preload("res://logic.gd"))
		add_child(l)
		logic.append(l)
	harness = Node.new()
	harness.set_script(preload("res://harness.gd"))
	harness.vehicle = vehicle
	harness.triggers = triggers
	harness.logic = logic
	harness.cars = cars
	add_child(harness)


# The start of the first logic frame: the time since launch that the caller gave.
func _process(_delta):
	if started:
		return
	started = true
	var launch = OS.get_environment("KERB_LAUNCH_NS")
	if launch != "":
		harness.first_frame_ms = OS.get_system_time_msecs() - float(launch) / 1e6
	set_process(false)


func material(friction):
	var m = PhysicsMaterial.new()
	m.friction = friction
	m.bounce = 0.0
	return m


func solid(body, shape, layer, mask):
	var cs = CollisionShape.new()
	cs.shape = shape
	body.add_child(cs)
	body.collision_layer = layer
	body.collision_mask = mask


func box(x, y, z):
	var b = BoxShape.new()
	b.extents = Vector3(x / 2, y / 2, z / 2)
	return b


func build_ground():
	var ground = StaticBody.new()
	ground.physics_material_override = material(1.0)
	var plane = PlaneShape.new()
	plane.plane = Plane(Vector3.UP, 0)
	solid(ground, plane, STATIC, DYNAMIC)
	add_child(ground)


func build_buildings():
	for i in range(20):
		for j in range(10):
			var b = StaticBody.new()
			b.translation = Vector3(-380 + 40 * i, 6, 220 + 40 * j)
			solid(b, box(16, 12, 16), STATIC, DYNAMIC)
			add_child(b)


func lane_start(k):
	return -944.0 + 118.0 * (k % 16)


func lane_z(k):
	return -150.0 - 6.0 * (k / 16)


func build_triggers():
	var triggers = []
	for k in range(30):
		var t = Area.new()
		t.set_script(preload("res://trigger.gd"))
		if k < 10:
			var theta = (k + 0.5) * PI / 5
			t.translation = Vector3(60 * cos(theta), 2, 60 * sin(theta))
		else:
			t.translation = Vector3(lane_start(k - 10) + 50, 2, lane_z(k - 10))
		solid(t, box(6, 4, 6), TRIGGER, DYNAMIC)
		t.monitorable = false
		add_child(t)
		triggers.append(t)
	return triggers


func build_traffic(cars):
	var shape = box(4, 1.5, 2)
	var slick = material(0.0)
	for k in range(cars):
		var car = RigidBody.new()
		car.set_script(preload("res://traffic_car.gd"))
		var xa = lane_start(k)
		car.translation = Vector3(xa + (37 * k) % 100, 0.75, lane_z(k))
		car.mass = 1000
		car.physics_material_override = slick
		car.can_sleep = false
		car.axis_lock_angular_x = true
		car.axis_lock_angular_y = true
		car.axis_lock_angular_z = true
		solid(car, shape, DYNAMIC, STATIC | DYNAMIC)
		car.lane_start = xa
		car.lane_end = xa + 100
		car.speed = 8.0 + k % 5
		car.direction = 1.0 if k % 2 == 0 else -1.0
		add_child(car)


func build_vehicle():
	var v = VehicleBody.new()
	v.translation = Vector3(-59.96, 0.7556, 1.12)
	v.mass = 1200
	v.can_sleep = false
	solid(v, box(1.8, 0.7, 4.2), DYNAMIC, STATIC | DYNAMIC)
	for i in range(4):
		var front = i < 2
		var w = VehicleWheel.new()
		w.translation = Vector3(0.8 if i % 2 == 0 else -0.8, -0.2, 1.3 if front else -1.3)
		w.wheel_radius = 0.35
		w.wheel_rest_length = 0.30
		w.suspension_travel = 0.20
		w.suspension_stiffness = 40
		w.damping_compression = 2.0
		w.damping_relaxation = 3.0
		w.wheel_friction_slip = 1.5
		w.wheel_roll_influence = 0.1
		w.suspension_max_force = 12000
		w.use_as_steering = front
		w.use_as_traction = not front
		v.add_child(w)
	add_child(v)
	v.steering = 0.0435
	v.engine_force = 1000
	v.linear_velocity = Vector3(0, 0, 16.47)
	v.angular_velocity = Vector3(0, 0.2746, 0)
	return v
