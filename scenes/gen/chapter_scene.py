"""What the chapter scene generators (hospital, supermarket) write alike: the sound singleton
with its slots and clip table, and the scene file with its header."""

import json
import os

import house as H
from house import Obj, named


def sound_manager(component, prefix, slots, clips, **fields):
    """The chapter's sound singleton: one child source per slot (name, clip, loop, volume)."""
    sm = named(Obj(component))
    sources = []
    for name, clip, loop, vol in slots:
        o = sm.add(named(Obj(f"{prefix}_{name}")))
        source = {"playOnAwake": False, "loop": loop, "volume": vol}
        if clip:
            source["clip"] = clip
        o.comp("AudioSource", **source)
        sources.append(o.path())
    sm.comp(component, sound_AS=sources, soundClips=clips, **fields)
    return sm


def write(path, generator, header, objects):
    with open(os.path.join(H.ROOT, path), "w") as f:
        f.write("// " + "\n// ".join(header) + "\n")
        f.write(f"// Written by scenes/gen/{generator}; edit the generator, not this file.\n")
        json.dump({"objects": objects}, f, indent=1)
        f.write("\n")
