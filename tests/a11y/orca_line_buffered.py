"""Runs Orca with the files it writes line-buffered.

Orca writes its debug file through a block buffer, so the last lines it has
spoken may sit unwritten while a walk waits for them. Here every file Orca
opens for writing flushes at each line; its arguments are Orca's own.
"""
import builtins
import runpy
import sys

_open = builtins.open


def _line_buffered_open(file, mode="r", *args, **kwargs):
    if "w" in mode and "b" not in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)


builtins.open = _line_buffered_open
sys.argv = ["/usr/bin/orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
