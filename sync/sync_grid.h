#pragma once
// The music position becomes a row of the sync grid at this rate (1064 rows a minute).
constexpr double rowsPerSecond = 17.733333333333334;
