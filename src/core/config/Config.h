// Config: the common base of the configuration assets (the shared tuning records that
// designers author as JSON files in assets/).
#pragma once

struct Config {};
