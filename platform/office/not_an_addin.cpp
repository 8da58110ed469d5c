// A library without the add-in entry point: the word processor must refuse it and run on.
extern "C" __attribute__((visibility("default"))) int office_not_an_addin() { return 1; }
