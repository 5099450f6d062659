// Orvik: steer a fox cub across the ice.
int main() {
    return 0;
}
