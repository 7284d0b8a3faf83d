"""scripts/check-layers on small planted trees: each case is a few files and
the offending lines the checker must print (none for an allowed include)."""

import importlib.machinery
import importlib.util
import pathlib
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-layers"
loader = importlib.machinery.SourceFileLoader("check_layers", str(SCRIPT))
module_info = importlib.util.spec_from_loader("check_layers", loader)
check_layers = importlib.util.module_from_spec(module_info)
loader.exec_module(check_layers)

# Headers every case may include; they only need to exist.
TARGETS = [
    "engine/core/Object.h",
    "engine/scene/Scene.h",
    "engine/ui/Graphic.h",
    "sdk/Scripts/Thing.h",
    "Project_Specific/Scripts/Ball.h",
    "content/Recipes.h",
    "tests/support/EngineFixture.h",
    "tests/sdk/support/TrackRig.h",
]

CASES = [
    # (file, its text, the lines expected)
    ("sdk/Scripts/Uses.cpp", '#include "engine/ui/Graphic.h"\n#include "sdk/Scripts/Thing.h"\n', []),
    ("content/Game.cpp", '#include "Project_Specific/Scripts/Ball.h"\n', []),
    ("engine/core/Bad.h", '#pragma once\n#include "sdk/Scripts/Thing.h"\n',
     ['engine/core/Bad.h:2: include "sdk/Scripts/Thing.h": the engine layer includes the higher sdk layer']),
    ("sdk/Scripts/Bad.cpp", '  #  include "content/Recipes.h"\n',
     ['sdk/Scripts/Bad.cpp:1: include "content/Recipes.h": the sdk layer includes the higher content layer']),
    # A module may include a lower one, not a higher one.
    ("engine/ui/Fine.cpp", '#include "engine/scene/Scene.h"\n', []),
    ("engine/scene/Up.cpp", '#include "engine/ui/Graphic.h"\n',
     ["engine/scene/Up.cpp:1: include \"engine/ui/Graphic.h\": engine module 'scene' (rank 2) includes "
      "'ui' (rank 6), which is not below it"]),
    ("engine/newmodule/X.cpp", '#include "engine/core/Object.h"\n',
     ['engine/newmodule/X.cpp:1: include "engine/core/Object.h": '
      "engine module 'newmodule' has no rank in scripts/check-layers"]),
    # Tests mirror the layers; their own trees are include roots, and the
    # shared support is engine-level.
    ("tests/game/BallTest.cpp", '#include "sdk/support/TrackRig.h"\n#include "support/EngineFixture.h"\n', []),
    ("tests/engine/SceneTest.cpp", '#include "sdk/support/TrackRig.h"\n',
     ['tests/engine/SceneTest.cpp:1: include "sdk/support/TrackRig.h": the engine layer includes the higher sdk layer']),
    ("tests/support/Helper.h", '#include "Project_Specific/Scripts/Ball.h"\n',
     ['tests/support/Helper.h:1: include "Project_Specific/Scripts/Ball.h": '
      'the engine layer includes the higher Project_Specific layer']),
    ("bench/sdk/ThingBench.cpp", '#include "content/Recipes.h"\n',
     ['bench/sdk/ThingBench.cpp:1: include "content/Recipes.h": the sdk layer includes the higher content layer']),
    # Programs beside the layers: the tools are engine-level, fuzz targets content-level.
    ("tools/MakeThings.cpp", '#include "sdk/Scripts/Thing.h"\n',
     ['tools/MakeThings.cpp:1: include "sdk/Scripts/Thing.h": the engine layer includes the higher sdk layer']),
    ("fuzz/FuzzRecipes.cpp", '#include "content/Recipes.h"\n', []),
    # Angle includes, commented-out includes and unknown files are not layer questions.
    ("engine/core/Other.cpp", '#include <SDL.h>\n// #include "sdk/Scripts/Thing.h"\n#include "nowhere/X.h"\n', []),
]


class CheckLayersTest(unittest.TestCase):
    def test_cases(self):
        for path, text, expected in CASES:
            with self.subTest(path=path), tempfile.TemporaryDirectory() as folder:
                root = pathlib.Path(folder)
                for target in TARGETS + [path]:
                    (root / target).parent.mkdir(parents=True, exist_ok=True)
                    (root / target).write_text(text if target == path else "#pragma once\n")
                self.assertEqual(check_layers.check(root), expected)

    def test_exit_status_follows_the_findings(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            (root / "engine/core").mkdir(parents=True)
            (root / "sdk").mkdir()
            (root / "sdk/Thing.h").write_text("#pragma once\n")
            self.assertEqual(check_layers.main(["check-layers", folder]), 0)
            (root / "engine/core/Bad.h").write_text('#include "sdk/Thing.h"\n')
            self.assertEqual(check_layers.main(["check-layers", folder]), 1)
            self.assertEqual(check_layers.main(["check-layers", str(root / "sdk")]), 2)


if __name__ == "__main__":
    sys.exit(unittest.main())
