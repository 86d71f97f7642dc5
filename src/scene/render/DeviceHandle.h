// The scene's handle on an object that a graphics device made for it (a texture, the buffers
// of a mesh). The device owns the object: destroying the handle tells the device it may free
// it. A handle made by another device, or by one that has been released, is not valid.
//
// Generation names the object's contents: a new handle has a new one, and the device renews it
// whenever it refills the object in place. A frame kept from earlier draws compares
// generations, never addresses (a handle freed and another made at the same address are two
// generations).
#pragma once

#include "scene/render/Generation.h"

namespace scene {

class TDeviceHandle {
 public:
  virtual ~TDeviceHandle() = default;
  virtual bool IsValid() const = 0;

  TGeneration Generation() const { return FGeneration; }
  // The device changed the object's contents in place.
  void Renew() { FGeneration = NewGeneration(); }

 private:
  TGeneration FGeneration = NewGeneration();
};

}  // namespace scene
