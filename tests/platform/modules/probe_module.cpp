// A module for the loader's tests: one visible entry point, one hidden function.
extern "C" __attribute__((visibility("default"))) int corvane_probe_answer()
{
    return 42;
}

extern "C" int corvane_probe_hidden()
{
    return 7;
}
