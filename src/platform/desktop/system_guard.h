#pragma once

namespace pdvex {

class Desktop;
class Paths;

/// Throws Refusal on an operating system that the program is not known to work on. A file `sysinit.pas`
/// in the program folder switches the test off.
void checkOperatingSystem(const Desktop& desktop, const Paths& paths);

} // namespace pdvex
