// The fields in which a window shows an address, bound to the members of a TagAddress.
//
//   BindAddress(form_, {.name = kName, .address1 = kAddress, .zip = kZip}, record_.address);
#pragma once

class Fields;
struct TagAddress;

// The field of each member that the window shows; 0 for one that it does not.
struct AddressFields {
  int name = 0;
  int contact = 0;
  int address1 = 0;
  int address2 = 0;
  int cityLine = 0;
  int city = 0;
  int state = 0;
  int zip = 0;
  int phone1 = 0;
  int phone2 = 0;
  int fax = 0;
  int email = 0;
  int country = 0;
  int zone = 0;
};

// Fields::Show and Fields::Collect then move the members to and from the window.
void BindAddress(Fields& fields, const AddressFields& where, TagAddress& address);
