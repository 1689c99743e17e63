// Placeholder until the first game component lands.
