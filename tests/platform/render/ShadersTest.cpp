/*
 * Checks that the renderer's shader sources work under both GLSL ES 3.00 and desktop GLSL 3.30.
 * Two regex helpers look for constructs that ES rejects and need no tools, so those tests run
 * everywhere; a test of their own feeds them bad sources to show that they do catch them. The
 * compile tests put a dialect's prelude in front of a source and hand it to glslangValidator
 * through temporary files, and are skipped where that program is missing. The scene's fragment
 * shader is compiled once per pattern and dialect.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>

#include "platform/render/gl/ShaderPrelude.h"
#include "platform/render/gl/Shaders.h"

namespace {

using namespace Engine::Gl;

// The version line has to come before anything else in a shader, so rfind with position 0 is used
// as a "starts with" test.
TEST(ShaderPrelude, PutsTheDialectsVersionInFront) {
    const std::string es = WithPrelude(ShaderDialect::Es, "void main() {}\n");
    EXPECT_EQ(es.rfind("#version 300 es\n", 0), 0u) << es;
    EXPECT_NE(es.find("precision highp float;"), std::string::npos) << "ES has no default float precision in fragment shaders";
    EXPECT_NE(es.find("void main() {}"), std::string::npos);
    const std::string desktop = WithPrelude(ShaderDialect::Desktop, "void main() {}\n");
    EXPECT_EQ(desktop.rfind("#version 330 core\n", 0), 0u) << desktop;
    EXPECT_EQ(desktop.find("precision"), std::string::npos);
}

/// A word of `source` that only desktop GLSL (or only its old versions) knows, or empty.
std::string DesktopOnlyWord(const std::string& source) {
    // The word boundaries keep longer identifiers from matching, so texture2DLod is not reported
    // as texture2D. The two # forms stand outside the group because # is not a word character.
    // Shader comments are searched too, so a listed word in one counts.
    static const std::regex word(
        R"(\b(gl_FragColor|gl_FragData|texture2D|textureCube|texture1D|sampler1D|sampler2DRect|attribute|varying|noperspective|)"
        R"(double|dvec[234]|dmat[234]|gl_ClipDistance|gl_PrimitiveID|core)\b|#version|#extension)");
    std::smatch found;
    return std::regex_search(source, found, word) ? found.str() : std::string();
}

/// An integer literal in arithmetic (GLSL ES converts no int to float), or empty.
std::string IntegerInArithmetic(const std::string& source) {
    static const std::regex floats(R"(\b\d+\.\d*(e[-+]?\d+)?|\.\d+(e[-+]?\d+)?|\b\d+e[-+]?\d+)");
    // A digit that follows a letter does not count as a literal, which lets "vec2 * x" through.
    // The match takes in the neighbouring characters, hence results such as "* 2;".
    static const std::regex literal(R"((^|[^\w])\d+\s*[-+*/]|[-+*/]\s*\d+($|[^\w]))");
    static const std::regex comments(R"(//[^\n]*)");
    // Line comments go first, since "// 3 rays" would read as a division by 3. Floats then become
    // F, so that neither the 0 of "2.0 -" nor the "-3" of "1e-3" passes for an integer.
    const std::string withoutFloats = std::regex_replace(std::regex_replace(source, comments, ""), floats, "F");
    std::smatch found;
    // The match points into withoutFloats, so its text is copied out before that string goes away.
    return std::regex_search(withoutFloats, found, literal) ? found.str() : std::string();
}

TEST(Shaders, KeepToTheSubsetGlslEs300Shares) {
    for (std::size_t i = 0; i < AllShaderSources.size(); ++i) {
        SCOPED_TRACE("source " + std::to_string(i));
        const std::string source = AllShaderSources[i];
        // WithPrelude supplies the version line, and a second one in the source would break the
        // shader.
        EXPECT_EQ(DesktopOnlyWord(source), "") << "a desktop-only construct or a version line of its own";
        EXPECT_EQ(IntegerInArithmetic(source), "") << "an integer literal where a float is meant";
    }
}

// Without these, a broken pattern that matches nothing would let the test above pass unnoticed.
TEST(Shaders, SubsetChecksCatchDesktopOnlySources) {
    EXPECT_EQ(DesktopOnlyWord("#version 330 core\nvoid main() {}"), "#version");
    EXPECT_EQ(DesktopOnlyWord("varying vec2 uv;"), "varying");
    EXPECT_EQ(DesktopOnlyWord("out vec4 c; void main() { c = texture2D(t, uv); }"), "texture2D");
    EXPECT_EQ(DesktopOnlyWord("in vec2 uv; void main() { gl_FragColor = vec4(uv, 0.0, 1.0); }"), "gl_FragColor");
    EXPECT_EQ(IntegerInArithmetic("float x = y * 2;"), "* 2;");
    EXPECT_EQ(IntegerInArithmetic("float x = 1 - y;"), " 1 -");
    // Integers used as bit masks or array indices are legal in ES and must not be reported.
    EXPECT_EQ(IntegerInArithmetic("float x = y * 2.0 - 1e-3; vec2 v = vec2(1.0); int i = k & 1; m[3];"), "");
}

/// Runs the reference GLSL compiler on `source` as a `stage` ("vert" or "frag") shader.
bool Validates(const std::string& source, const std::string& stage, std::string& log) {
    // The same few files are overwritten on each call, so two runs sharing a temporary folder
    // would disturb each other.
    const std::string base = ::testing::TempDir() + "shader_check";
    const std::string file = base + "." + stage, output = base + ".log";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the compiler reads it. The compiler takes the stage from the file's extension.
    std::ofstream(file) << source;
    const int status = std::system(("glslangValidator " + file + " > " + output + " 2>&1").c_str());
    std::ifstream read(output);
    log.assign(std::istreambuf_iterator<char>(read), std::istreambuf_iterator<char>());
    return status == 0;
}

TEST(Shaders, CompileAsGlslEs300AndGlsl330) {
    // GTEST_SKIP returns from the function it stands in, so this check is repeated in both tests
    // and not moved to a helper.
    if (std::system("command -v glslangValidator > /dev/null 2>&1") != 0) GTEST_SKIP() << "glslangValidator is not installed";
    for (std::size_t i = 0; i < AllShaderSources.size(); ++i) {
        const std::string stage = i % 2 == 0 ? "vert" : "frag";  // the sources come in vertex, fragment pairs
        for (const ShaderDialect dialect : {ShaderDialect::Es, ShaderDialect::Desktop}) {
            SCOPED_TRACE("source " + std::to_string(i) + (dialect == ShaderDialect::Es ? " as ES" : " as desktop GL"));
            std::string log;
            EXPECT_TRUE(Validates(WithPrelude(dialect, AllShaderSources[i]), stage, log)) << log;
        }
    }
}

TEST(Shaders, TheSceneProgramOfEveryPatternCompilesAsGlslEs300AndGlsl330) {
    if (std::system("command -v glslangValidator > /dev/null 2>&1") != 0) GTEST_SKIP() << "glslangValidator is not installed";
    for (std::size_t p = 0; p < Engine::PatternNames.size(); ++p) {
        // The pattern's line goes before the shader and the prelude before both, which keeps the
        // version line first.
        const std::string fragment = ScenePatternLine(static_cast<Engine::Pattern>(p)) + SceneFragmentShader;
        EXPECT_EQ(DesktopOnlyWord(fragment), "") << Engine::PatternNames[p];
        for (const ShaderDialect dialect : {ShaderDialect::Es, ShaderDialect::Desktop}) {
            SCOPED_TRACE(std::string(Engine::PatternNames[p]) + (dialect == ShaderDialect::Es ? " as ES" : " as desktop GL"));
            std::string log;
            EXPECT_TRUE(Validates(WithPrelude(dialect, fragment), "frag", log)) << log;
        }
    }
}

}  // namespace
