// The start's load of the design tables, beside the rest of its work.
#pragma once

// Starts the tables' load on threads of their own (ConfigManager::LoadAllConfigLocalInBackground) and
// builds there the text model too, the largest model, which reads nothing but its own table: the text
// table and its model on one thread, every other table on the other, followed there by the other
// table-built models but one. LocalModelManager::Init takes them over after waiting for the load (each
// in its place in the order when they were not built from the tables loaded then).
void LoadTablesInBackground();
