// The window background: a spring landscape with the playfield panel on it.
#pragma once

#include <QImage>

QImage DrawBackground();
