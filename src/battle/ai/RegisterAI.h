// The AI folder's one registration: every attack controller and behaviour class by name. It is made of
// two parts that a test may fill alone: the attack controllers with the shared bases, and the behaviour
// families (a test that gives its monsters behaviours from a registry of its own leaves those out).
#pragma once

struct Registries;

// Both parts.
void RegisterAI(Registries& registries);
void RegisterAIBases(Registries& registries);
void RegisterAIBehaviours(Registries& registries);
