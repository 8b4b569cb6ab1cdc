"""Projects built and read by quelm-cli: size --add-to, export to .qvp, explain, and every
project written validates against docs/project-format.schema.json."""
import json
import os
import subprocess
import sys
import tempfile

import jsonschema

CLI, SCHEMA = sys.argv[1], sys.argv[2]
failures = []


def run(*args, expect=0):
    done = subprocess.run([CLI, *args], capture_output=True)
    if done.returncode != expect:
        failures.append(f"{' '.join(args)}: exit {done.returncode}, wanted {expect}: "
                        f"{done.stderr.decode(errors='replace')}")
    return done


def check(condition, what):
    if not condition:
        failures.append(what)


with open(SCHEMA, encoding="utf-8") as f:
    schema = json.load(f)
validator_class = jsonschema.validators.validator_for(schema)
validator_class.check_schema(schema)
validator = validator_class(schema)

with tempfile.TemporaryDirectory() as folder:
    project = os.path.join(folder, "plant.qvp")
    # Each kind of duty: parameters, the noise option in US units, Cv and a control valve.
    run("size", "--dp", "10kPa", "--flow", "1.04dm3/s", "--size", "32", "--add-to", project)
    run("size", "--dp", "5psi", "--flow", "20gpm", "--noise", "--p1", "60psia", "--temp", "140F",
        "--size", "40", "--add-to", project)
    run("size", "--cv", "5", "--series", "control", "--size", "25", "--add-to", project)
    with open(project, encoding="utf-8") as f:
        written = json.load(f)
    check([v["item"] for v in written["valves"]] == ["Valve 1", "Valve 2", "Valve 3"],
          "the valves are appended in order and named by position")
    first = written["valves"][0]
    check(first["opening"] == "8.6" and first["flow"] == "1.0 dm3/s", f"first valve: {first}")
    check(first["duty"]["flow"] == {"value": 1.04, "unit": "dm3/s"}, "the flow as typed")
    check(written["valves"][1]["duty"]["iec_noise"] is not None, "both levels with the option")
    check(written["valves"][2]["duty"]["cv"] == 5, "the Cv as typed")

    # The sheet gives exactly the opening the valve was sized at.
    explained = json.loads(run("explain", project, "--valve", "1", "--format", "json").stdout)
    check(explained["duty_from_texts"] is False, "a sized valve is explained from its duty")
    check(explained["explain"]["described"]["opening"] == first["duty"]["opening"],
          f"explain opening {explained['explain']['described']['opening']}")
    check(b"Valve DN 32" in run("explain", project, "--valve", "1").stdout, "text sheet")

    # A valve list becomes a project; its valves have only their texts, and their sheets say so.
    valve_list = os.path.join(folder, "old.qlm")
    with open(valve_list, "wb") as f:
        f.write(b"\r\n".join([b"Valve 1", b"32", b"8.6", b"11.8", b"1.0 dm3/s", b"10 kPa",
                              b"", b"", b"", b"", b"caf\xe9"]) + b"\r\n")
    converted = os.path.join(folder, "old.qvp")
    run("export", valve_list, "-o", converted)
    with open(converted, encoding="utf-8") as f:
        from_list = json.load(f)
    check(from_list["valves"][0]["notes"] == "caf\u00e9", "Windows-1252 written as it displays")
    check(from_list["valves"][0]["duty"] is None, "a listed valve has no duty")
    check(b"Duty read from rounded texts" in run("explain", converted, "--valve", "1").stdout,
          "a valve without a duty says where its sheet came from")

    # A project reads as a valve list does.
    csv = run("export", project, "--format", "csv").stdout.decode()
    check(csv.count("\n") == 4, f"csv of the project: {csv}")
    run("report", project, os.path.join(folder, "plant.pdf"))
    schedule = run("export", project, "--format", "csv", "--schedule").stdout.decode()
    check("Flow (dm3/s)" in schedule and "Flow (US gpm)" in schedule, f"schedule: {schedule}")
    check("\nValve 1,32," in schedule, f"schedule row: {schedule}")
    run("export", project, "--schedule", expect=2)

    # A project's circuits and system data stay as they are when a valve is added, and balance
    # reads them.
    circuits_project = os.path.join(folder, "circuits.qvp")
    with_circuits = dict(written)
    with_circuits["circuits"] = [
        {"name": "Loop 1", "flow_m3h": 0.159, "dp_Pa": 7791, "kvs": None, "size": None},
        {"name": "R\u00e4ume Nord", "heat_load_W": 12000, "dt_K": 0, "dp_Pa": 20000,
         "kvs": 1.6, "size": 20}]
    with_circuits["system"] = {"supply_temperature_C": 55, "return_temperature_C": 45,
                               "inlet_pressure_bar": 2, "noise_check": False,
                               "pump_head_Pa": None, "common_dp_Pa": 0, "min_dp_Pa": 3000,
                               "tolerance_pct": 10, "authority_low": 0.5,
                               "authority_very_low": 0.25}
    with open(circuits_project, "w", encoding="utf-8") as f:
        json.dump(with_circuits, f)
    run("size", "--dp", "10kPa", "--flow", "1.04dm3/s", "--size", "32", "--add-to",
        circuits_project)
    with open(circuits_project, encoding="utf-8") as f:
        kept = json.load(f)
    check(kept["circuits"] == with_circuits["circuits"], f"circuits kept: {kept['circuits']}")
    check(kept["system"] == with_circuits["system"], f"system kept: {kept['system']}")
    balanced = json.loads(run("balance", circuits_project, "--format", "json").stdout)
    check([c["circuit"] for c in balanced["circuits"]] == ["Loop 1", "R\u00e4ume Nord"],
          f"balanced: {balanced}")

    # Refusals.
    run("size", "--size", "20", "--add-to", project, expect=2)  # DN 20 cannot pass 1 dm3/s
    run("size", "--size", "32", "--add-to", valve_list, expect=2)
    run("size", "--size", "32", expect=2)
    run("explain", project, "--valve", "9", expect=2)
    run("export", valve_list, "-o", converted, "--format", "csv", expect=2)
    with open(os.path.join(folder, "broken.qvp"), "w", encoding="utf-8") as f:
        f.write('{"format": "quelm-valves-project", "version": 1, "valves": 3}')
    run("explain", os.path.join(folder, "broken.qvp"), "--valve", "1", expect=1)

    # Ten writers of one project at once, ten valves each: every valve arrives, none is lost.
    shared = os.path.join(folder, "shared.qvp")
    loop = (f"for i in 1 2 3 4 5 6 7 8 9 10; do '{CLI}' size --dp 10kPa --flow 1.04dm3/s "
            f"--size 32 --add-to '{shared}' >/dev/null || exit 1; done")
    writers = [subprocess.Popen(["sh", "-c", loop], stderr=subprocess.PIPE) for _ in range(10)]
    for writer in writers:
        _, err = writer.communicate()
        check(writer.returncode == 0, f"a writer failed: {err.decode(errors='replace')}")
    with open(shared, encoding="utf-8") as f:
        valves = json.load(f)["valves"]
    check(len(valves) == 100, f"ten writers of ten valves left {len(valves)} valves")
    check([v["item"] for v in valves] == [f"Valve {i}" for i in range(1, 101)],
          "the writers' valves are numbered in turn")

    # A writer that holds the project past the wait is named, and the project stays as it was.
    import fcntl
    before = open(shared, "rb").read()
    with open(os.path.join(folder, ".shared.qvp.lock"), "w") as held:
        fcntl.flock(held, fcntl.LOCK_EX)
        waited = run("size", "--dp", "10kPa", "--flow", "1.04dm3/s", "--size", "32",
                     "--add-to", shared, expect=3)
        check(b"another program is changing it" in waited.stderr, f"held: {waited.stderr}")
    check(open(shared, "rb").read() == before, "a refused writer changes nothing")

    # A project of a newer format is not written back as this version's unless asked to.
    newer = dict(written)
    newer["version"] = 7
    newer["added_later"] = {"kept": True}
    newer_path = os.path.join(folder, "newer.qvp")
    with open(newer_path, "w", encoding="utf-8") as f:
        json.dump(newer, f)
    newer_bytes = open(newer_path, "rb").read()
    refused = run("size", "--dp", "10kPa", "--flow", "1.04dm3/s", "--size", "32",
                  "--add-to", newer_path, expect=2)
    check(b"--force" in refused.stderr and b"version 7" in refused.stderr,
          f"newer refused: {refused.stderr}")
    check(open(newer_path, "rb").read() == newer_bytes, "a newer project is left as it was")
    run("size", "--dp", "10kPa", "--flow", "1.04dm3/s", "--size", "32", "--add-to", newer_path,
        "--force")
    with open(newer_path, encoding="utf-8") as f:
        forced = json.load(f)
    check(len(forced["valves"]) == 4 and forced["added_later"] == {"kept": True},
          f"forced: {forced}")

    # A valve list cannot keep the duty: refused before anything is printed.
    qlm_refused = run("size", "--dp", "10kPa", "--flow", "1.04dm3/s", "--size", "32",
                      "--add-to", valve_list, expect=2)
    check(qlm_refused.stdout == b"", f"printed before the refusal: {qlm_refused.stdout}")

    for path in (project, converted, circuits_project):
        with open(path, encoding="utf-8") as f:
            for error in validator.iter_errors(json.load(f)):
                failures.append(f"{os.path.basename(path)}: {error.json_path}: {error.message}")

for failure in failures:
    print("FAILED:", failure)
sys.exit(1 if failures else 0)
