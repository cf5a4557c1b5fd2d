#!/usr/bin/env python3
"""Writes LevelProbs_0.prefab and LevelProbs_2.prefab: the extra props night levels 1 and 3 load
by path once they start (a laundry pile and a night light by the cot, a rug and a lamp).

Run from anywhere: python3 assets/resources/make_LevelProbs.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def prop(name, pos, size, color, mesh=None):
    fields = {"materials": [{"color": color}]}
    if mesh:
        fields = {"mesh": mesh, **fields}
    return {"name": name, "position": pos, "scale": size, "components": [{"type": "MeshRenderer", "fields": fields}]}


PROPS = {
    "LevelProbs_0": [prop("LaundryPile", [-4.6, 0.15, -16.0], [0.6, 0.3, 0.5], [0.85, 0.8, 0.9, 1]),
                     prop("NightLight", [-6.8, 1.0, -16.6], [0.12, 0.12, 0.12], [1.0, 0.9, 0.5, 1], "Sphere")],
    "LevelProbs_2": [prop("CotRug", [-6.0, 0.01, -18.6], [1.6, 0.02, 1.0], [0.7, 0.55, 0.8, 1]),
                     prop("BedsideLamp", [-4.6, 0.6, -18.0], [0.2, 0.4, 0.2], [1.0, 0.85, 0.55, 1], "Cylinder")],
}


def main():
    for name, children in PROPS.items():
        with open(os.path.join(HERE, name + ".prefab"), "w") as f:
            f.write(f"// A night level's extra props, loaded by path; written by make_LevelProbs.py.\n")
            json.dump({"name": name, "children": children}, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
