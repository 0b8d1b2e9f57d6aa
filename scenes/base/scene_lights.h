#pragma once
// The light set-up that the mesh scenes start from (parts 12 and 13 and the warehouse family keep
// it as it is; parts 10, 11, 14 and 15 then set their own directional light).
class BaseDemoScreen;

// Four white point lights, at (0.7, 0.2, 2), (2.3, -3.3, -4), (-4, 2, -12) and (0, 0, -3), the
// first with a faint ambient; a dim directional light from above, (-0.2, -1, -0.3), over a grey
// ambient of 0.4.
void setStandardLights(BaseDemoScreen& scene);
