file(REMOVE_RECURSE
  "CMakeFiles/bench_widgets.dir/WidgetsBench.o"
  "CMakeFiles/bench_widgets.dir/WidgetsBench.o.d"
  "bench_widgets"
  "bench_widgets.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_widgets.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
