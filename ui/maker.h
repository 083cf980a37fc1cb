// Who made the program: the main window's caption and the About box give this address.
#pragma once

inline constexpr char MAKER_EMAIL[] = "tapvale@example.org";
