# The work of one updating object: the same as the engine-frame benchmark's Spinner.
extends Node

var angle = 0.0

func _process(_delta):
	angle += 1.0
