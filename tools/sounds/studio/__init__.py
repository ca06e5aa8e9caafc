"""The studio that makes the app's recordings from a script, scores and recipes."""
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[1]
PROJECT = SOURCES.parents[1]
