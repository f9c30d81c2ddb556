"""Building blocks of the asset generator: drawing, atlases, fonts, armatures, particles, audio."""
