#!/usr/bin/python3
"""The content schema of `yggrun kinds --schema`, checked by an independent validator.

Usage: schema_check.py YGGRUN CONTENT_DIR

Every file of CONTENT_DIR must validate against the schema; then each broken copy of the
table below must be refused both by the schema and by `yggrun validate`, at the same place.
"""
import copy
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile

try:
    import jsonschema
except ImportError:
    print("schema check: Debian's python3-jsonschema is missing (scripts/install-deps installs it)")
    sys.exit(1)


def find(doc, predicate):
    """The first dict in `doc` (depth first) for which predicate holds, with its JSON pointer."""
    stack = [(doc, "")]
    while stack:
        node, path = stack.pop(0)
        if isinstance(node, dict):
            if predicate(node):
                return node, path
            stack.extend((v, f"{path}/{k}") for k, v in node.items())
        elif isinstance(node, list):
            stack.extend((v, f"{path}/{i}") for i, v in enumerate(node))
    raise LookupError("no such entry in the content")


def asset(kind):
    return lambda d: d.get("kind") == kind and "id" in d


def component(kind):
    return lambda d: d.get("kind") == kind and "id" not in d


# name, file, the entry to break, the change, what `yggrun validate` says (at the entry's path).
CASES = [
    ("a misspelt field", "combat/enemies.json", asset("SharedValue<int>"),
     lambda e: e.update(initialValu=3), "unknown field \"initialValu\""),
    ("a string for an int", "combat/enemies.json", asset("SharedValue<int>"),
     lambda e: e.update(initialValue="three"), "expected an integer"),
    ("an unknown asset kind", "combat/enemies.json", asset("SharedValue<int>"),
     lambda e: e.update(kind="SharedValue<integer>"), "unknown kind"),
    ("a misspelt enum name", "combat/enemies.json", asset("FunctionAsset"),
     lambda e: e.update(functionType="Maths"), "unknown value \"Maths\""),
    ("an asset without an id", "combat/enemies.json", asset("IntLoot"),
     lambda e: e.pop("id"), "needs \"id\""),
    ("a radius out of its range", "combat/enemies.json", component("SphereCollider"),
     lambda e: e.update(radius=0), "above 0"),
    ("a component field of another type", "levels/game.json", component("SphereCollider"),
     lambda e: e.update(isTrigger="yes"), "expected a bool"),
    ("a layer past 31", "levels/game.json", lambda d: "components" in d and "name" in d,
     lambda e: e.update(layer=40), "between 0 and 31"),
]


def main():
    yggrun, content = sys.argv[1], pathlib.Path(sys.argv[2])
    schema = json.loads(subprocess.run([yggrun, "kinds", "--schema"], check=True, capture_output=True, text=True).stdout)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    failures = []

    files = sorted(content.rglob("*.json"))
    for f in files:
        for error in validator.iter_errors(json.loads(f.read_text())):
            failures.append(f"{f}: /{'/'.join(map(str, error.absolute_path))}: the schema refuses it: {error.message[:160]}")
    print(f"schema check: {len(files)} content files against the schema")

    for name, file, entry_of, change, message in CASES:
        with tempfile.TemporaryDirectory() as tmp:
            folder = pathlib.Path(tmp) / "content"
            shutil.copytree(content, folder)
            doc = json.loads((folder / file).read_text())
            entry, path = find(doc, entry_of)
            change(entry)
            (folder / file).write_text(json.dumps(doc, indent=1))
            if validator.is_valid(doc):
                failures.append(f"{name}: the schema takes {file}{path}")
            result = subprocess.run([yggrun, "validate", str(folder)], capture_output=True, text=True)
            out = result.stdout + result.stderr
            where = f"{file}: {path}"
            if result.returncode != 1 or where not in out or message not in out:
                failures.append(f"{name}: yggrun validate (exit {result.returncode}) did not report {where}: ...{message}...:\n{out[:600]}")
            else:
                print(f"  refused by both: {name} ({where})")

    for f in failures:
        print(f)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
