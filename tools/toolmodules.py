"""Loads another script of this folder as a module: the panel writers share their helpers this way, and
their file names carry no .py suffix for a plain import."""
import os
import sys
import types

_HERE = os.path.dirname(os.path.abspath(__file__))


def load_tool(file):
    """The script tools/<file> run as a module (its main part stays behind its __name__ check)."""
    name = file.replace("-", "_")
    if name in sys.modules:
        return sys.modules[name]
    path = os.path.join(_HERE, file)
    module = types.ModuleType(name)
    module.__file__ = path
    sys.modules[name] = module
    with open(path, encoding="utf-8") as source:
        exec(compile(source.read(), path, "exec"), module.__dict__)
    return module
