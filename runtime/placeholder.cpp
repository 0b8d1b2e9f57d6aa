// An empty function that does nothing when called.
void corvanelPlaceholder() {}
