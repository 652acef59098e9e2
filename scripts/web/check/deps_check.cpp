// Links every wasm library of the browser build and runs each once, so a
// library that was built wrongly (missing symbols, a subsystem left out, a
// broken decoder) fails here rather than in the page. Runs under node.
#include <GL/glu.h>
#include <SDL.h>
#include <SDL_mixer.h>
#include <btBulletDynamicsCommon.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

int failures = 0;

// Prints one line per expectation; `detail` (the library's error) only on failure.
void expect(bool ok, const std::string& what, const char* detail = "") {
  if (ok) {
    std::printf("ok: %s\n", what.c_str());
  } else {
    std::printf("FAILED: %s %s\n", what.c_str(), detail);
    ++failures;
  }
}

// SDL: the timer subsystem starts and time moves on.
void checkSdl() {
  const bool started = SDL_Init(SDL_INIT_TIMER) == 0;
  expect(started, "SDL_Init(SDL_INIT_TIMER)", SDL_GetError());
  if (!started) return;
  const Uint64 first = SDL_GetPerformanceCounter();
  SDL_Delay(2);
  expect(SDL_GetPerformanceCounter() > first, "SDL's clock advances");
  SDL_Quit();
}

// Bullet: a ball of radius 0.5 dropped on the ground plane comes to rest on it.
void checkBullet() {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
  world.setGravity(btVector3(0, -9.81f, 0));

  btStaticPlaneShape groundShape(btVector3(0, 1, 0), 0);
  btRigidBody ground(0, nullptr, &groundShape);
  world.addRigidBody(&ground);

  btSphereShape ballShape(0.5f);
  btVector3 inertia;
  ballShape.calculateLocalInertia(1, inertia);
  btDefaultMotionState motion(btTransform(btQuaternion::getIdentity(), btVector3(0, 3, 0)));
  btRigidBody ball(1, &motion, &ballShape, inertia);
  world.addRigidBody(&ball);

  for (int step = 0; step < 300; ++step) world.stepSimulation(1.0f / 60.0f, 1, 1.0f / 60.0f);
  const float y = ball.getCenterOfMassPosition().y();
  expect(std::fabs(y - 0.5f) < 0.01f, "ball rests at y = 0.5 (y = " + std::to_string(y) + ")");
  expect(ball.getLinearVelocity().length() < 0.05f, "ball is at rest");

  world.removeRigidBody(&ball);
  world.removeRigidBody(&ground);
}

// SQLite: a table written to a database file on the in-memory file system is
// read back after the database is closed and opened again.
void checkSqlite() {
  const char* path = "deps-check.db";
  std::remove(path);
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(path, &db) == SQLITE_OK &&
            sqlite3_exec(db, "CREATE TABLE t(k TEXT, v INTEGER); INSERT INTO t VALUES('stage', 7);",
                         nullptr, nullptr, nullptr) == SQLITE_OK;
  expect(ok, "SQLite writes a table", sqlite3_errmsg(db));
  sqlite3_close(db);

  int value = -1;
  ok = sqlite3_open_v2(path, &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
       sqlite3_exec(
           db, "SELECT v FROM t WHERE k = 'stage';",
           [](void* out, int, char** values, char**) {
             *static_cast<int*>(out) = std::atoi(values[0]);
             return 0;
           },
           &value, nullptr) == SQLITE_OK;
  expect(ok && value == 7, "SQLite reads the row back (" + std::to_string(value) + ")", sqlite3_errmsg(db));
  sqlite3_close(db);
}

// GLU: a 4 x 4 square with a 2 x 2 hole tessellates into triangles covering
// the 12 units of area between them and none of the hole.
struct Triangles {
  std::vector<const GLdouble*> corners;
};

void checkGlu() {
  GLUtesselator* tess = gluNewTess();
  Triangles out;
  using Callback = void (*)();
  gluTessCallback(tess, GLU_TESS_VERTEX_DATA,
                  reinterpret_cast<Callback>(+[](void* vertex, void* data) {
                    static_cast<Triangles*>(data)->corners.push_back(static_cast<GLdouble*>(vertex));
                  }));
  // An edge-flag callback makes the tessellator emit separate triangles only.
  gluTessCallback(tess, GLU_TESS_EDGE_FLAG, reinterpret_cast<Callback>(+[](GLboolean) {}));
  gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);

  GLdouble outer[4][3] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
  GLdouble hole[4][3] = {{1, 1, 0}, {1, 3, 0}, {3, 3, 0}, {3, 1, 0}};
  gluTessBeginPolygon(tess, &out);
  for (auto* contour : {outer, hole}) {
    gluTessBeginContour(tess);
    for (int i = 0; i < 4; ++i) gluTessVertex(tess, contour[i], contour[i]);
    gluTessEndContour(tess);
  }
  gluTessEndPolygon(tess);
  gluDeleteTess(tess);

  double area = 0;
  bool holeCovered = false;
  for (std::size_t i = 0; i + 2 < out.corners.size(); i += 3) {
    const GLdouble* a = out.corners[i];
    const GLdouble* b = out.corners[i + 1];
    const GLdouble* c = out.corners[i + 2];
    area += std::fabs((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1])) / 2;
    const double cx = (a[0] + b[0] + c[0]) / 3, cy = (a[1] + b[1] + c[1]) / 3;
    holeCovered = holeCovered || (cx > 1 && cx < 3 && cy > 1 && cy < 3);
  }
  expect(out.corners.size() % 3 == 0 && out.corners.size() >= 24,
         "GLU emits triangles (" + std::to_string(out.corners.size()) + " corners)");
  expect(std::fabs(area - 12) < 1e-9, "triangles cover the square less the hole (" +
                                          std::to_string(area) + ")");
  expect(!holeCovered, "no triangle lies in the hole");
  const auto* message = reinterpret_cast<const char*>(gluErrorString(GLU_TESS_MISSING_END_POLYGON));
  expect(message != nullptr && std::strlen(message) > 0, "GLU names a tessellator error");
}

// A mono 16-bit WAV file of constant level, as it would be read from a file.
std::vector<std::uint8_t> wavFile(int rate, int samples, std::int16_t level) {
  std::vector<std::uint8_t> file;
  auto bytes = [&](std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) file.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  auto text = [&](const char* tag) { file.insert(file.end(), tag, tag + 4); };
  const std::uint32_t dataSize = static_cast<std::uint32_t>(samples) * 2;
  text("RIFF");
  bytes(36 + dataSize, 4);
  text("WAVE");
  text("fmt ");
  bytes(16, 4);
  bytes(1, 2);  // PCM
  bytes(1, 2);  // one channel
  bytes(static_cast<std::uint32_t>(rate), 4);
  bytes(static_cast<std::uint32_t>(rate) * 2, 4);
  bytes(2, 2);
  bytes(16, 2);
  text("data");
  bytes(dataSize, 4);
  for (int i = 0; i < samples; ++i) bytes(static_cast<std::uint16_t>(level), 2);
  return file;
}

// SDL_mixer: a WAV held in memory decodes to the opened device's format with
// its length and level kept.
void checkMixer() {
  const bool opened = SDL_Init(SDL_INIT_AUDIO) == 0 &&
                      Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
  expect(opened, "SDL_mixer opens the audio device", Mix_GetError());
  if (!opened) return;
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);

  const int inputRate = 22050, samples = 2205;
  const std::int16_t level = 8000;
  const auto file = wavFile(inputRate, samples, level);
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
  expect(chunk != nullptr, "SDL_mixer decodes the WAV", Mix_GetError());
  if (chunk != nullptr) {
    const double expected = double(samples) * rate / inputRate * channels * SDL_AUDIO_BITSIZE(format) / 8;
    expect(std::fabs(chunk->alen - expected) < expected * 0.01,
           "decoded length " + std::to_string(chunk->alen) + " of " + std::to_string(expected));
    std::int16_t middle = 0;
    if (format == AUDIO_S16SYS) std::memcpy(&middle, chunk->abuf + chunk->alen / 2, sizeof middle);
    // SDL's resampler filters a little of the level away (0.25 % seen).
    expect(format == AUDIO_S16SYS && std::abs(middle - level) < level / 100,
           "decoded level " + std::to_string(middle) + " of " + std::to_string(level));
    Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  SDL_Quit();
}

}  // namespace

int main() {
  checkSdl();
  checkBullet();
  checkSqlite();
  checkGlu();
  checkMixer();
  std::printf("%d failed\n", failures);
  return failures == 0 ? 0 : 1;
}
