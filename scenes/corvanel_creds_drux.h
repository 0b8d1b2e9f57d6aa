#pragma once
#include <vector>

#include "scenes/base/base_demo_screen.h"

class CorvanelCredsDrux : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override;
    void init(int) override;
    void render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint> assetTextures) override;
    void bindTextures(std::vector<GLuint> assetTextures) override;
};

extern CorvanelCredsDrux credsDruxScene;
