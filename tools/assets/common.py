"""What the asset converters share: running a tool, failing with the source named, and
writing an output atomically so that an interrupted build never leaves a half-written file that
Ninja would take as up to date."""

import os
import subprocess
import sys
import tempfile


class AssetError(Exception):
    """A source that cannot be turned into its output; the message names the source."""


def fail(source, message):
    raise AssetError(f"asset build: {source}: {message}")


def run(source, args, what):
    """Runs one converter; a non-zero exit or a missing program fails the source."""
    try:
        done = subprocess.run(args, capture_output=True, text=True)
    except FileNotFoundError:
        fail(source, f"{what} failed: program '{args[0]}' is not installed")
    if done.returncode != 0:
        detail = (done.stderr or done.stdout).strip().splitlines()[-8:]
        fail(source, f"{what} failed (exit {done.returncode}):\n  " + "\n  ".join(detail))
    return done


def temp_path(output, suffix):
    """A scratch file beside the output, so that the final rename stays on one file system."""
    folder = os.path.dirname(os.path.abspath(output))
    os.makedirs(folder, exist_ok=True)
    handle, path = tempfile.mkstemp(suffix=suffix, prefix=".tmp_", dir=folder)
    os.close(handle)
    return path


def publish(source, scratch, output):
    if not os.path.exists(scratch) or os.path.getsize(scratch) == 0:
        fail(source, "the converter wrote nothing")
    os.chmod(scratch, 0o644)
    os.replace(scratch, output)


def main_guard(body):
    """Runs a converter's main, turning an AssetError into one clear line and exit status 1."""
    try:
        body()
    except AssetError as error:
        print(error, file=sys.stderr)
        sys.exit(1)
