#pragma once
#include <initializer_list>
#include <vector>

#include "data_folder.h"
#include "route_table.h"
#include "table_rows.h"

// The art a table's rows name, by a path on this server or by a web address whose path is one:
// one route per picture the data folder holds, answered as a PNG. A picture the folder lacks is
// logged and left to the 404 of no route. `what` names the rows in that log line.
void addTablePictures(std::vector<Route>& list, const DataFolder& data, const TableRows& rows,
                      std::initializer_list<const char*> columns, const char* what);
