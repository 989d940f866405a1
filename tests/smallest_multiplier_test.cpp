// Tests of this calculation come with its implementation.
