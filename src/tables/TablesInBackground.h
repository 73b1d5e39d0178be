// The start's load of the design tables, beside the rest of its work.
#pragma once

// Starts the tables' load on threads of their own (ConfigManager::LoadAllConfigLocalInBackground) and
// builds there the text model too, the largest model, which reads nothing but its own table: the text
// table and its model on one thread, every other table on the other.
// LocalModelManager::Init takes that model over after waiting for the load, in its place in the order.
void LoadTablesInBackground();
