# 10,000 nodes updating every frame beside 1,000 one-shot timers of 1,000 s that never fire;
# 600 frames timed after 60 of warm-up, then the figures are printed and the run quits.
extends Node

const OBJECTS = 10000
const TIMERS = 1000
const WARM_UP = 60
const TIMED = 600

var frame = 0
var started = 0

func _ready():
	var spinner = preload("res://Spinner.gd")
	for i in OBJECTS:
		var node = Node.new()
		node.set_script(spinner)
		add_child(node)
	for i in TIMERS:
		var timer = Timer.new()
		timer.one_shot = true
		timer.wait_time = 1000
		timer.autostart = true
		add_child(timer)

func _process(_delta):
	frame += 1
	if frame == WARM_UP:
		started = OS.get_ticks_usec()
	elif frame == WARM_UP + TIMED:
		var us = OS.get_ticks_usec() - started
		print("frame_us %.1f ns_per_object %.2f" % [us / float(TIMED), us * 1000.0 / TIMED / OBJECTS])
		get_tree().quit()
