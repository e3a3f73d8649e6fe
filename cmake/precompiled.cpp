// Compiles to nothing: its target builds the precompiled header the other targets reuse.
