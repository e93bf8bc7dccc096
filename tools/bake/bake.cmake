# Baking steps: SVG to PNG, scores to Ogg, sound recipes to Ogg. Incremental and parallel.
