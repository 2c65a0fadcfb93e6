// The billing and purchasing documents of the earliest files (ZA43...), as the conversion reads
// them. Bytes that it does not read are reserved.
#pragma once

struct TagDocHdrV5;
struct TagDocHdrV5Alt;
struct TagDocHdrV5Ext;
struct TagDocLineV5;
struct TagDocLineV5Alt;
struct TagDocLineV5Ext;
struct TagDocReceivedV5;
