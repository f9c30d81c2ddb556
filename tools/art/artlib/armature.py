"""Armature descriptions (".ExportJson", our JSON layout) built in code."""
import json


class Movement:
    def __init__(self, name, duration, loop):
        self.name, self.duration, self.loop = name, duration, loop
        self.events = []
        self.tracks = {}

    def event(self, frame, name):
        self.events.append({"frame": frame, "name": name})
        return self

    def key(self, bone, frame, display="", x=0, y=0, sx=1, sy=None, rot=0, opacity=255,
            tween=True):
        self.tracks.setdefault(bone, []).append({
            "frame": frame, "display": display, "x": round(x, 2), "y": round(y, 2),
            "scaleX": round(sx, 3), "scaleY": round(sx if sy is None else sy, 3),
            "rotation": round(rot, 2), "opacity": int(opacity), "tween": tween})
        return self

    def to_json(self):
        for keys in self.tracks.values():
            keys.sort(key=lambda k: k["frame"])
        return {"name": self.name, "duration": self.duration, "loop": self.loop,
                "events": sorted(self.events, key=lambda e: e["frame"]),
                "tracks": self.tracks}


class Armature:
    def __init__(self, name):
        self.name = name
        self.bones = []
        self.movements = []

    def bone(self, name, z=0, parent=""):
        self.bones.append({"name": name, "parent": parent, "z": z})
        return self

    def movement(self, name, duration, loop=False):
        m = Movement(name, duration, loop)
        self.movements.append(m)
        return m

    def to_json(self):
        return {"name": self.name, "bones": self.bones,
                "movements": [m.to_json() for m in self.movements]}


def document(armatures, frame_rate=60):
    return json.dumps({"frameRate": frame_rate,
                       "armatures": [a.to_json() for a in armatures]}, indent=1) + "\n"
