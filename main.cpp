// The game starts here; the game window comes with its own build step.
int main() { return 0; }
