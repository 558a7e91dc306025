#!/usr/bin/env python3
"""Fails when an include runs up the layer order, or when a rule file reaches a global.

The order, lowest first: engine, foundation/shell, foundation/kit, foundation/data, foundation/ui,
battle, drama, screens, app. A file may include its own layer and the ones below it. Only app/ picks a
backend, so engine/backend/ headers are for app/ (and the backends themselves). tools/, bench/ and
tests/ may include anything. Rule files (battle/rules/, drama/rules/) take their inputs as arguments
and never call GetInstance(), Instance() or Engine::Get().
"""
import pathlib
import re
import sys

ORDER = ["engine", "foundation/shell", "foundation/kit", "foundation/data", "foundation/ui",
         "battle", "drama", "screens", "app"]
# The launcher in shell starts the data hub at start-up: the one file that reaches above its layer.
EXCEPTIONS = {"foundation/shell/GameLanch.h": "foundation/data", "foundation/shell/GameLanch.cpp": "foundation/data"}
# Every game singleton, shell's own services too, derives from the two singleton bases in kit; they
# depend on the engine alone, so any foundation file may include them.
SINGLETON_BASES = {"foundation/kit/Singleton.h", "foundation/kit/SceneSingleton.h"}
RULE_FOLDERS = ("battle/rules/", "drama/rules/")
GLOBAL_CALL = re.compile(r"\bGetInstance\s*\(|\bInstance\s*\(|\bEngine::Get\s*\(")
# Angle brackets too: the project root is an include folder, so <foundation/ui/X.h> compiles as well.
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)', re.M)


def layer_of(path):
    """Rank and name of the layer a repository path lies in; None for tools, tests and the rest."""
    for rank in range(len(ORDER) - 1, -1, -1):
        name = ORDER[rank]
        if path == name or path.startswith(name + "/"):
            return rank, name
    return None


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", " ", text)


def check(root):
    problems = []
    for file in sorted(root.rglob("*")):
        if file.suffix not in (".h", ".cpp") or not file.is_file():
            continue
        rel = file.relative_to(root).as_posix()
        if rel.startswith("build/") or "/build/" in rel:
            continue
        own = layer_of(rel)
        if own is None:
            continue
        text = file.read_text(encoding="utf-8", errors="replace")
        for quoted, angled in INCLUDE.findall(text):
            included = quoted or angled
            target = layer_of(included)
            if target is None:
                continue
            allowed = own[0]
            if rel in EXCEPTIONS:
                allowed = max(allowed, ORDER.index(EXCEPTIONS[rel]))
            if included in SINGLETON_BASES and own[1].startswith("foundation/"):
                allowed = max(allowed, ORDER.index("foundation/kit"))
            if target[0] > allowed:
                problems.append(f"{rel}: includes {included} ({target[1]} lies above {own[1]})")
            if included.startswith("engine/backend/") and own[1] != "app" and not rel.startswith("engine/backend/"):
                problems.append(f"{rel}: includes the backend header {included} (only app/ picks a backend)")
        if rel.startswith(RULE_FOLDERS):
            for number, line in enumerate(strip_comments(text).splitlines(), 1):
                if GLOBAL_CALL.search(line):
                    problems.append(f"{rel}:{number}: a rule reaches a global: {line.strip()}")
    return problems


def self_test():
    """The check must catch what it exists for: a throw-away tree with one fault of each kind."""
    import tempfile
    with tempfile.TemporaryDirectory() as folder:
        tree = pathlib.Path(folder)
        faults = {
            "engine/A.h": '#include "foundation/kit/X.h"\n',
            "foundation/data/B.cpp": '#include "foundation/ui/UIManager.h"\n',
            "foundation/kit/C.h": '#include "battle/Unit.h"\n',
            "foundation/ui/D.cpp": '#include "engine/backend/sdl/SdlRenderer.h"\n',
            "battle/rules/E.cpp": "int F() { return DataCache::GetInstance().x; }\n",
            "drama/rules/G.cpp": "void H() { engine::Engine::Get(); }\n",
            "foundation/shell/I.h": "#include <foundation/ui/UIManager.h>\n",
        }
        fine = {
            "battle/Unit.cpp": '#include "foundation/ui/UIManager.h"\n',
            "tests/T.cpp": '#include "screens/X.h"\n',
            "foundation/shell/GameLanch.cpp": '#include "foundation/data/DataCache.h"\n',
            "foundation/shell/ResManager.h": '#include "foundation/kit/SceneSingleton.h"\n',
            "battle/rules/R.cpp": "// no GetInstance() here\nint R(int a) { return a; }\n",
        }
        for rel, text in {**faults, **fine}.items():
            (tree / rel).parent.mkdir(parents=True, exist_ok=True)
            (tree / rel).write_text(text)
        found = {problem.split(":")[0] for problem in check(tree)}
        if found != set(faults):
            print(f"layer check self-test: found {sorted(found)}, expected {sorted(faults)}")
            return False
    return True


def main():
    if not self_test():
        return 1
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} layer problem(s)")
        return 1
    print("layers: no include runs up the order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
