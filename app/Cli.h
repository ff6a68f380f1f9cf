#pragma once
#include <iosfwd>

/// The whole `taxi` command line: options, store, engine, scenes, script; returns the exit code.
int runTaxi(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err);
