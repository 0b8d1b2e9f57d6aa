#pragma once
// The heading and pitch quaternion camera every scene holds. It keeps a position and a look-at
// point; turns and a position drift are pending amounts that each free-mode update applies and
// lets die away (turns halved, drift times 0.8). Angles in degrees.
#include <glm/glm.hpp>

class QuaternionCamera {
public:
    QuaternionCamera() = default;
    ~QuaternionCamera() = default;

    // Recomputes direction and matrices; in free mode also turns, moves and damps.
    void update();
    glm::mat4 getViewMatrix();
    void getMatrices(glm::mat4& projection, glm::mat4& view, glm::mat4& model);

    void setClipping(double near, double far);
    void setFieldOfView(double degrees);
    void setLookAt(glm::vec3 point);
    void setPosition(glm::vec3 point);
    void setViewport(int x, int y, int width, int height);
    void getViewport(int* x, int* y, int* width, int* height);
    void setMode(int newMode);
    int getMode();
    void reset();

    void changeHeading(float degrees);
    void changePitch(float degrees);
    // 0/1 up/down, 2/3 left/right, 4/5 forward/back, 6/7 roll; free mode only.
    void move(int code);
    void mouseButtonEvent(int button, int state, int x, int y);
    void mouseMoveEvent(int x, int y);

    int mode = 1;  // 0 orthographic, 1 free
    int viewportX = 0;
    int viewportY = 0;
    int viewportWidth = 0;
    int viewportHeight = 0;
    double aspect = 0.0;
    double fieldOfView = 45.0;
    double nearClip = 0.0;
    double farClip = 0.0;
    float moveScale = 0.025f;
    float heading = 0.0f;
    float pitch = 0.0f;
    float roll = 0.0f;
    float maxPitchRate = 5.0f;
    float maxHeadingRate = 5.0f;
    bool moveCamera = false;
    glm::vec3 position{0.0f};
    glm::vec3 positionDelta{0.0f};
    glm::vec3 lookAt{0.0f};
    glm::vec3 direction{0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 mousePosition{0.0f};
    glm::mat4 projection{0.0f};
    glm::mat4 view{0.0f};
    glm::mat4 model{0.0f};
    glm::mat4 mvp{0.0f};
};
