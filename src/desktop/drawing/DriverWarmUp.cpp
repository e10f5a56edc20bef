/*
 * Describes the state of each draw as a list of integers, and relinks the program in use when the
 * set of lists met so far lacks it. The state is read back from OpenGL rather than passed in, so
 * `AfterDraw` has to run before the caller changes anything that the draw used. Both the switch
 * and the set are shared by the whole process, and while the switch is off a draw costs one test.
 */
#include "desktop/drawing/DriverWarmUp.h"

#include <GLES3/gl31.h>

#include <set>
#include <vector>

#include "desktop/drawing/ShaderProgram.h"

namespace vantrel::DriverWarmUp {
namespace {

/// From GL_EXT_texture_filter_anisotropic.
constexpr GLenum TEXTURE_MAX_ANISOTROPY = 0x84FE;

bool warming = false;
std::set<std::vector<int>> met;

int Integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

bool IsPowerOfTwo(int size) {
    // A power of two shares no bit with the number below it: 8 & 7 is 0, but 6 & 5 is 4. Zero
    // would pass that test too, so it is ruled out first.
    return size > 0 && (size & (size - 1)) == 0;
}

/// What the driver's code for a draw depends on: the program, the raster state, the target, and for each texture
/// that the program samples its filtering, wrapping and whether its sides are powers of two.
std::vector<int> WayOfDrawing(GLuint program, unsigned mode) {
    std::vector<int> way{static_cast<int>(program), static_cast<int>(mode)};
    for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL}) {
        way.push_back(glIsEnabled(capability));
    }
    for (const GLenum name :
         {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA, GL_BLEND_EQUATION_RGB,
          GL_BLEND_EQUATION_ALPHA, GL_DEPTH_WRITEMASK, GL_DEPTH_FUNC, GL_DRAW_FRAMEBUFFER_BINDING, GL_SAMPLES}) {
        way.push_back(Integer(name));
    }
    GLboolean colorMask[4] = {};
    glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
    for (const GLboolean channel : colorMask) way.push_back(channel);

    const int activeUnit = Integer(GL_ACTIVE_TEXTURE);
    GLint uniformCount = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &uniformCount);
    for (GLint index = 0; index < uniformCount; ++index) {
        constexpr int NAME_LENGTH = 64;
        char name[NAME_LENGTH] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, NAME_LENGTH, nullptr, &size, &type, name);
        if (type != GL_SAMPLER_2D) continue;
        GLint unit = 0;
        glGetUniformiv(program, glGetUniformLocation(program, name), &unit);
        // The texture queries below answer for the active unit, so each sampler's unit is made
        // active in turn. The caller's unit is put back after the loop.
        glActiveTexture(GL_TEXTURE0 + unit);
        GLint width = 0;
        GLint height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        way.insert(way.end(), {unit, IsPowerOfTwo(width), IsPowerOfTwo(height)});
        for (const GLenum parameter :
             {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER, GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            GLint value = 0;
            glGetTexParameteriv(GL_TEXTURE_2D, parameter, &value);
            way.push_back(value);
        }
        // Stays 1 where the driver lacks the extension, since a query that fails writes nothing.
        GLfloat anisotropy = 1;
        glGetTexParameterfv(GL_TEXTURE_2D, TEXTURE_MAX_ANISOTROPY, &anisotropy);
        way.push_back(static_cast<int>(anisotropy));
    }
    glActiveTexture(activeUnit);
    return way;
}

}  // namespace

void SetOn(bool on) {
    warming = on;
    // Cleared on either change, so a later warm-up relinks for ways that an earlier one had
    // already met.
    met.clear();
}

void AfterDraw(unsigned mode) {
    if (!warming) return;
    ShaderProgram* program = ShaderProgram::inUse();
    if (program != nullptr && met.insert(WayOfDrawing(program->name(), mode)).second) program->Relink();
}

}  // namespace vantrel::DriverWarmUp
