"""Particle descriptions in the common property-list particle format."""
from . import atlas


def description(texture, *, max_particles, duration, life, life_var, speed, speed_var, angle,
                angle_var, gravity=(0, 0), start=(1, 1, 1, 1), start_var=(0, 0, 0, 0),
                finish=(1, 1, 1, 0), finish_var=(0, 0, 0, 0), start_size=32, start_size_var=0,
                finish_size=8, finish_size_var=0, source_var=(0, 0), position_type=0,
                spin=(0, 0, 0, 0), radial=(0, 0), tangential=(0, 0), blend=(770, 1)):
    """One emitter in gravity mode (emitterType 0). Emission rate is max / life."""
    d = {
        "angle": float(angle), "angleVariance": float(angle_var),
        "blendFuncSource": blend[0], "blendFuncDestination": blend[1],
        "duration": float(duration), "emitterType": 0,
        "emissionRate": round(max_particles / max(life, 0.01), 3),
        "finishColorAlpha": float(finish[3]), "finishColorBlue": float(finish[2]),
        "finishColorGreen": float(finish[1]), "finishColorRed": float(finish[0]),
        "finishColorVarianceAlpha": float(finish_var[3]),
        "finishColorVarianceBlue": float(finish_var[2]),
        "finishColorVarianceGreen": float(finish_var[1]),
        "finishColorVarianceRed": float(finish_var[0]),
        "finishParticleSize": float(finish_size), "finishParticleSizeVariance": float(finish_size_var),
        "gravityx": float(gravity[0]), "gravityy": float(gravity[1]),
        "maxParticles": int(max_particles),
        "particleLifespan": float(life), "particleLifespanVariance": float(life_var),
        "positionType": position_type,
        "radialAcceleration": float(radial[0]), "radialAccelVariance": float(radial[1]),
        "rotationStart": float(spin[0]), "rotationStartVariance": float(spin[1]),
        "rotationEnd": float(spin[2]), "rotationEndVariance": float(spin[3]),
        "sourcePositionVariancex": float(source_var[0]),
        "sourcePositionVariancey": float(source_var[1]),
        "sourcePositionx": 0.0, "sourcePositiony": 0.0,
        "speed": float(speed), "speedVariance": float(speed_var),
        "startColorAlpha": float(start[3]), "startColorBlue": float(start[2]),
        "startColorGreen": float(start[1]), "startColorRed": float(start[0]),
        "startColorVarianceAlpha": float(start_var[3]),
        "startColorVarianceBlue": float(start_var[2]),
        "startColorVarianceGreen": float(start_var[1]),
        "startColorVarianceRed": float(start_var[0]),
        "startParticleSize": float(start_size), "startParticleSizeVariance": float(start_size_var),
        "tangentialAcceleration": float(tangential[0]),
        "tangentialAccelVariance": float(tangential[1]),
        "textureFileName": texture,
    }
    return atlas.plist_document(dict(sorted(d.items())))
