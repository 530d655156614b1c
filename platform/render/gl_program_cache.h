#pragma once
#include <map>
#include <string>

namespace platform {

class GLProgram;
class GLProgramState;

// Programs by name, and the one state per program that nodes share. The built-in programs are
// there from the start.
class GLProgramCache {
public:
    static GLProgramCache& getInstance();

    GLProgramCache(const GLProgramCache&) = delete;
    GLProgramCache& operator=(const GLProgramCache&) = delete;

    // Replaces a program of the same name.
    void addGLProgram(GLProgram* program, const std::string& key);
    GLProgram* getGLProgram(const std::string& key) const;
    // Made on the first request for that program; null for a null program.
    GLProgramState* getSharedGLProgramState(GLProgram* program);

    // Back to the built-in programs and their shared states; everything else is dropped (nodes
    // keep the states they hold).
    void reset();

private:
    GLProgramCache();
    ~GLProgramCache();
    void clear();

    std::map<std::string, GLProgram*> builtins_;
    std::map<std::string, GLProgram*> programs_;
    std::map<GLProgram*, GLProgramState*> sharedStates_;
};

}  // namespace platform
