"""The scene generators' kit: scene objects and their checks against the game's component
registry (scene, registry, build), and building blocks (ui, roads, fleet, traffic,
settings). See tools/scenegen/README.md."""
