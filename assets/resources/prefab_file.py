"""Writes one prefab file beside the prefab writers: a comment line, then its objects."""
import json
import os


def write(name, comment, tree):
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), name + ".prefab")
    with open(path, "w") as out:
        out.write(f"// {comment}\n")
        out.write(json.dumps(tree, indent=1) + "\n")
