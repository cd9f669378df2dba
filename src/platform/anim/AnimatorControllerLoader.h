#pragma once
// Reads animator controllers from content/anim/*.json (one controller per file, its id the
// file name without extension). Every problem is logged as "file: field: message"; a file
// with any problem yields no controller, so a bad edit never half-loads.
//
// File shape:
//   {
//     "parameters": [ {"name": "Move", "type": "bool", "default": false},
//                     {"name": "SpeedAttack", "type": "float", "default": 1.2},
//                     {"name": "Death", "type": "trigger"} ],
//     "defaultState": "Idle",
//     "states": [ {"name": "Attack", "length": 0.8, "loop": true, "speed": 1,
//                  "speedParameter": "SpeedAttack",
//                  "events": [ {"time": 0.4, "function": "AttackEnemy"} ]} ],
//     "transitions": [ {"from": "Any", "to": "Death", "conditions": [ {"parameter": "Death"} ]},
//                      {"from": "Idle", "to": "Attack",
//                       "conditions": [ {"parameter": "Attack", "equals": true} ]},
//                      {"from": "Run", "to": "Idle",
//                       "conditions": [ {"parameter": "Speed", "less": 0.1} ]},
//                      {"from": "Hit", "to": "Idle", "exitTime": 1.0} ]
//   }
// A bool condition uses "equals", a float one "greater" or "less", a trigger none.

#include "platform/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vm {

// Parses one controller. `file` names the source in messages. Problems are appended to
// `errors` (when given) and logged; null when there was any.
AnimatorControllerPtr ParseAnimatorController(const nlohmann::json& data, const std::string& id,
                                              const std::string& file,
                                              std::vector<std::string>* errors = nullptr);

// Reads and parses one file; null (and logged problems) when unreadable or invalid.
AnimatorControllerPtr LoadAnimatorControllerFile(const std::filesystem::path& path,
                                                 std::vector<std::string>* errors = nullptr);

// Every controller the game has loaded, by id.
class AnimatorControllerLibrary {
  public:
    static AnimatorControllerLibrary& Global();

    // Loads every *.json in `directory` (content/anim). Returns false if any file failed;
    // the good ones are still added.
    [[nodiscard]] bool LoadDirectory(const std::filesystem::path& directory,
                                     std::vector<std::string>* errors = nullptr);
    void Add(AnimatorControllerPtr controller);
    // Null when no controller has that id.
    AnimatorControllerPtr Find(const std::string& id) const;
    void Clear() { controllers_.clear(); }

  private:
    std::map<std::string, AnimatorControllerPtr> controllers_;
};

}  // namespace vm
