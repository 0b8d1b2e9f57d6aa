#pragma once
// The multi-pass effects: the six-level bloom (code 8) and the three-pass blur (code 3).
#include <GL/glew.h>

#include <vector>

// Blurs rtTextures[*textureIterator] into the levels 6..11 (through 12..17) and composes them with
// the picture and lensDirtTexture into render target 4. brightPass first keeps the bright parts
// in target 5 and blurs those. Changes neither iterator.
void applyBloom(int* bufferIterator, int* textureIterator, std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                bool brightPass);
// Whether the bloom draws into that target: 4, the levels 6..17 and, with the bright pass, 5.
bool bloomDrawsInto(int target, bool brightPass);
// Blurs rtTextures[source] into target at the render size divided by d, through scratch.
void bloomBlurPass(int target, int source, int scratch, unsigned int d, std::vector<GLuint> fbos,
                   std::vector<GLuint> rtTextures);
// Blurs the picture before *bufferIterator (already raised by 1) through targets 4 and 5 and
// adds it to the unblurred picture in target *bufferIterator.
void applyThreePassBlur(int* bufferIterator, std::vector<GLuint> fbos, std::vector<GLuint> rtTextures);
