#!/usr/bin/env bash
# One shard of a simulated batch as a task of a Slurm job array; M tasks make the whole batch:
#
#   sbatch --array=0-$((M-1)) --export=ALL,RUNS=100000,SHARDS=$M,RESULTS=$PWD/results scripts/simulate.sbatch
#   yggrun simulate merge results/shard-*.json --out report.txt
#
# Optional settings: YGGRUN (the program, default yggrun on PATH), SEED (first seed, default 1),
# CONTENT (a content folder), JOBS (workers per task, default the task's CPUs).
#SBATCH --job-name=yggrun-simulate
#SBATCH --cpus-per-task=1
set -euo pipefail
: "${RUNS:?set RUNS, the runs of the whole batch}" "${SHARDS:?set SHARDS, the tasks of the array}"
: "${RESULTS:?set RESULTS, a folder every task can write}" "${SLURM_ARRAY_TASK_ID:?run this with sbatch --array}"
yggrun="${YGGRUN:-yggrun}"
args=(simulate --runs "$RUNS" --seed "${SEED:-1}" --shard "$((SLURM_ARRAY_TASK_ID + 1))/$SHARDS"
      --jobs "${JOBS:-${SLURM_CPUS_PER_TASK:-1}}" --json --out "$RESULTS/shard-$SLURM_ARRAY_TASK_ID.json")
if [ -n "${CONTENT:-}" ]; then args+=(--content "$CONTENT"); fi
mkdir -p "$RESULTS"
exec "$yggrun" "${args[@]}"
