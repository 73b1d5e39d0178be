# Empty compiler generated dependencies file for bench_widgets.
# This may be replaced when dependencies are built.
